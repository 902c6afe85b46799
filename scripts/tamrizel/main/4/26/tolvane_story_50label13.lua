local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('降りられますか。手をお貸しします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。一人で降りられますから。');","KWA();","NAM('$OWNER');","NAR('鐙に足をかけて、馬の背から滑り降りようと\nした。');","KWA();","NAM('タムリゼル');","MES('足元に気をつけて――');","KWA();","NAM('$OWNER');","NAR('その時だった。');","KWA();","EEN('label14');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
