local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(温かい。夢の中の台所より、ずっと)');","KWA();","NAM('オルラヴィン');","MES('(この人が、ちゃんとここにいる。それだけ\nで、こんなに息がしやすいなんて)');","KWA();","NAM('$OWNER');","NAR('寝息に合わせて、僕もゆっくり息をする。');","KWA();","EEN('label16');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
