local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('昨夜から、お前は我らを匿っている。だが、\nそれが真心からだとは限らぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どういう意味ですか。');","KWA();","NAM('カルヴォルン');","MES('扉の向こうの者に、我らを売り渡さぬという\n保証はどこにもない、ということだ。');","KWA();","EEN('label3');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
