local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg","chara/qk_d_man3_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あ、カルヴォルンさん、見てください。この\n色、すごく――');","KWA();","NAM('男性客');","MES('……はい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません！\u3000人違いでした……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背格好が似てたから、つい……)');","KWA();","EEN('label11');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
