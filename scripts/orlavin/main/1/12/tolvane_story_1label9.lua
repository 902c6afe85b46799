local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('足元に気をつけて。暗いからね。');","KWA();","NAM('オルラヴィン');","MES('君が喜ぶ顔を思い浮かべながら、一日がかり\nで仕上げたんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一日がかりで……？');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
