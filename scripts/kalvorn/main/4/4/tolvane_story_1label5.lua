local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct37.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('藍の地に、白く抜いた波と千鳥か。城下の染\nめ屋が好んだ柄だ。');","KWA();","NAM('カルヴォルン');","MES('色の重ね方も見事だ。派手ではないが、遠目\nにもよう映える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかるんですか？');","KWA();","NAM('カルヴォルン');","MES('祭りの晩には、女たちが皆、こういう着物で\n踊っておった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
