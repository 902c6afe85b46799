local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('？？？');","MES('女。何を呆けている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ほ、呆けてなんていません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それより、この人、どうやってここに入っ\nてきたの……？)');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
