local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも困ったな。凍っていた食べ物は、さっき\nので全部使ってしまったんだ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、君が食べられるものは、もう何も\n残っていないよ。');","KWA();","EEN('label4');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
