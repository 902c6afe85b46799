local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('しばらく走って、川べりの土手で、馬はゆっ\nくりと足を止めた。');","KWA();","NAM('カルヴォルン');","MES('着いたぞ、$FIRSTNAME。ここは、夜の風がよう\n通る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('川の匂いがします。町の灯りが、水面に映っ\nてますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな場所、近くにあったんだ)');","KWA();","EEN('label8');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
