local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_04ac_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('はい。屋上で雷に打たれ、気がつけば城の裏\n山におりました。');","KWA();","NAM('タムリゼル');","MES('殿も城を落ち延びられ、ご無事です。');","KWA();","NAM('タムリゼル');","MES('あの夜の雷で、敵の陣が乱れたのです。');","KWA();","EEN('label4');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
