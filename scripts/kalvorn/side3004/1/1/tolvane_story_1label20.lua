local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g45_s013_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('寝具売り場には、大きなベッドがいくつも並\nんでいた。');","KWA();","NAM('カルヴォルン');","MES('ほう。どれも城の寝所より立派ではないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見るだけですからね。買うのは、ちゃんと考\nえてからにしましょう。');","KWA();","EEN('label21');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
