local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('よろけた私の腕を、カルヴォルンさんがすば\nやく掴んで引き寄せた。');","KWA();","NAM('カルヴォルン');","MES('大事ないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","EEN('label10');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
