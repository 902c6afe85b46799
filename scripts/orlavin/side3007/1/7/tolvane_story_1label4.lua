local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君のおばあさまは、何でも丁寧に書き残して\nいるんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が一人でも作れるようにって、祖母が書い\nてくれたんです。');","KWA();","NAM('オルラヴィン');","MES('じゃあ、今日は二人で作れて、おばあさまも\n喜んでいるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そうだと、いいです。');","KWA();","EEN('label5');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
