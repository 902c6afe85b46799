local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s174_t5.jpg","chara/qk_03ac_up.png","chara/qk_03_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('カルヴォルン。あの時代のこと、僕は毎晩の\nように夢に見るよ。');","KWA();","NAM('オルラヴィン');","MES('台所の匂いも、家主さんの「行ってきます」\nも。');","KWA();","EEN('label14');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
