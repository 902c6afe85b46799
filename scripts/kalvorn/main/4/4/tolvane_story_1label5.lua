local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct37.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('藍の地に、白く抜いた波と千鳥か。城下の染\nめ屋が好んだ柄だ。');","KWA();","NAM('カルヴォルン');","MES('色の重ね方もよい。派手ではないが、遠目に\nもよう映える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかるんですか？');","KWA();","NAM('カルヴォルン');","MES('城下の祭りでは、女たちが皆、こういう柄の\n着物で踊っておった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
