local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、今日の夕食は僕が作ったんだ。楽\nしみにしてて。');","KWA();","NAM('オルラヴィン');","MES('二人の土産話も、たっぷり聞かせてもらわな\nいとね。');","KWA();","EEN('NULL');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
