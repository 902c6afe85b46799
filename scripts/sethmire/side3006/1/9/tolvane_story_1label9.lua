local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg","chara/qk_02c_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……えらいな、君は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ？');","KWA();","NAM('$OWNER');","NAR('ぽつりとこぼれた言葉に、私は思わず顔を上\nげた。');","KWA();","EEN('label10');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
