local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('あ、おはよう。今日は早いのね。');","KWA();","NAM('$OWNER');","NAR('編集部には、もう何人かの先輩たちが顔をそ\nろえていた。');","KWA();","NAM('$OWNER');","NAR('私の席の近くで、みんなが何やらひそひそと\n話し込んでいる。');","KWA();","EEN('label11');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
