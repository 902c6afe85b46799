local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_3.jpg"],"sounds":["sound/qk_01_04_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$OWNER');","NAR('腕の力がふっと緩んで、カルヴォルンさんが\n私の顔をのぞき込む。');","KWA();","NAM('$OWNER');","NAR('その瞳に映っているのは、泣きはらした、ひ\nどい顔の私だった。');","KWA();","STO('0');","EEN('label19');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
