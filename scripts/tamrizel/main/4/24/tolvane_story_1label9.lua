local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('言われるままに見上げた夜空には、まんまる\nな月が浮かんでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きれい……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今夜、満月だったんですね。ずっと下ばかり\n見てて、気づきませんでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(月なんて、最後にちゃんと眺めたのはいつ\nだっただろう)');","KWA();","NAM('$OWNER');","NAR('馬の背の高さの分だけ、月が少し近くに見え\nる気がした。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
