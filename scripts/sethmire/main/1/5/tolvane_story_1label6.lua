local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……そうだよな。ゆうべから、君には迷惑の\nかけ通しだ。');","KWA();","NAM('セスマイア');","MES('見ず知らずの俺たちを家に入れて、飯まで食\nわせてくれたってのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('迷惑だなんて……そこまでは言ってません。');","KWA();","EEN('label7');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
