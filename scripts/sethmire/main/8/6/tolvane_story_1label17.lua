local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_3.jpg"],"sounds":["sound/qk_02_07SH_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('でも、塔の上で最後に浮かんだのは、殿の顔\nでも、城でもなかった。');","KWA();","NAM('セスマイア');","MES('君の、泣きそうな笑い顔だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……今も、泣きそうです。');","KWA();","NAM('$OWNER');","NAR('朝日が、雨上がりの庭を金色に染めていく。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの濡れた髪から、しずくがひ\nとつ、光りながら落ちた。');","KWA();","STO('0');","EEN('label18');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
