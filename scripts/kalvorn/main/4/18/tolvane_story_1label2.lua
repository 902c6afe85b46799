local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('たぶんね。あの方が名を上げると言った夜か\nら、何かが動き出したんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって……いいこと、なんですよね？');","KWA();","EEN('label3');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
