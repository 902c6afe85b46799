local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s174_t5.jpg","chara/qk_01ad_up.png","chara/qk_01_f2a_up.png"],"sounds":["sound/qk_01_07H_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('陣には、千鳥の柄の旗を掲げた。お前の書物\nの、あの柄だ。');","KWA();","STO('0');","EEN('label24');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
