local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('湯船に肩まで沈むと、ようやく体の強ばりが\nほどけていった。');","KWA();","NAM('$OWNER');","NAR('湯気の向こうで、天井の灯りがにじんで見え\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日は、いろんなことがありすぎた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(エレベーターでのことも、タムリゼルさん\nのことも……)');","KWA();","NAM('$OWNER');","NAR('目を閉じると、月明かりを裂いた白刃の光が\nよみがえった。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
