local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ヒヒーン！');","KWA();","NAM('$OWNER');","NAR('庭の木につながれた馬が、怯えたように高く\nいなないた。');","KWA();","EEN('label15');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
