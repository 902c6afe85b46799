local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct49.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('お前の書き物は、胸を張るに足るものだ。');","KWA();","NAM('カルヴォルン');","MES('勝ってこい、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そうだ。私が書いたものは、私の言葉\nのまま、ここにある)');","KWA();","NAM('$OWNER');","NAR('耳の奥によみがえった声に背中を押されて、\n私は顔を上げた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
