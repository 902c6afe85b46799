local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('馬鹿を申すな。書物一冊で、何がわかる。');","KWA();","NAM('タムリゼル');","MES('私も初めは疑いました。ですが、あの石垣は\n見紛うはずもありません。');","KWA();","NAM('タムリゼル');","MES('我らが守っていた、あの城のものです。');","KWA();","EEN('label2');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
