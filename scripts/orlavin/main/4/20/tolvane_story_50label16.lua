local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_1.jpg"],"sounds":["sound/qk_03_04_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('どの家の名もついていない、庭を駆け回って\nいた頃のオルラヴィンとして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなふうに、思ってたんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私が見てきたのは、最初からずっと、た\nだのオルラヴィンさんですよ。');","KWA();","NAM('$OWNER');","NAR('向かい合ったまま、オルラヴィンさんはまぶ\nしそうに目を細めた。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
