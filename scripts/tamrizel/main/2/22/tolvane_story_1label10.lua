local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……強情な方だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんほどじゃありません。');","KWA();","NAM('タムリゼル');","MES('ふっ。では、なるべく早く戻ります。');","KWA();","NAM('タムリゼル');","MES('ただし、眠くなったら待たずに休むこと。よ\nろしいですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。約束します。');","KWA();","EEN('label11');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
