local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、あれが俺の城下だ。');","KWA();","NAM('$OWNER');","NAR('指さす先に、焼け残った城と、川沿いの町並\nみが見えた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
