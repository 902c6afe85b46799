local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01da_f1.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('殿は天守に俺を呼び、こう仰せになった。四\n人そろって落ち延びよ、と。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('落ち延びる……？');","KWA();","EEN('label5');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
