local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('よいでしょう。あなたが敵でないことは、今\nは信じます。');","KWA();","NAM('タムリゼル');","MES('ですが、この方を危うい目に遭わせたなら、\n容赦はしません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、言い方……！');","KWA();","EEN('label11');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
