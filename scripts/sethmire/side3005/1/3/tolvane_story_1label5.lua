local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('刻むのか。任せとけ、刃物なら得意だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('力は入れなくていいですからね。そっと、少\nしずつ。');","KWA();","NAM('セスマイア');","MES('おう。');","KWA();","EEN('label6');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
