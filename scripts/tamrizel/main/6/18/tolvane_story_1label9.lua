local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうだ、似合うであろう。');","KWA();","NAM('カルヴォルン');","MES('町の者が皆この装いなので、呉服屋で誂えさ\nせたのだ。');","KWA();","EEN('label10');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
