local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_3.jpg"],"sounds":["sound/qk_01_04_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('だが今は、天下よりも先に、手に入れたいも\nのがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('天下より、先に……？');","KWA();","NAM('$OWNER');","NAR('答えより先に、額にそっと唇が触れた。');","KWA();","STO('0');","EEN('label21');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
