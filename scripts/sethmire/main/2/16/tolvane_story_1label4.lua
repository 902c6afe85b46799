local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f8_up.png"],"sounds":["sound/qk_02_02_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('あの嵐の夜、君は見ず知らずの俺たちに屋根\nを貸してくれた。');","KWA();","NAM('$OWNER');","NAR('冗談めかしたいつもの口調が消えて、まっす\nぐな声が夜道に響いた。');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
