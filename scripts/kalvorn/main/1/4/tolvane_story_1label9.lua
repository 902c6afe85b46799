local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":["sound/qk_01_01_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('聞け。殿がどうなったかはわからぬ。だが、\n確かめる道が閉ざされたわけではない。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
