local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f5a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('あの時、止めていただかなければ、今の私は\nありませんでした。');","KWA();","NAM('セスマイア');","MES('よせよ。礼を言われる筋合いはねえ。');","KWA();","EEN('label11');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
