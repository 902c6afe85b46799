local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの書き付け、きっと夜中までかかったん\nだよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る道の調べものだって、毎晩続けてるの\nに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、無理してませんか？');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
