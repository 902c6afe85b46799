local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct48.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('題がどう化けようと、中身はお前の書いたま\nま、一文字も変わっておらぬ。');","KWA();","NAM('カルヴォルン');","MES('ありもせぬ敵の影に怯えてどうする。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
