local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('言っておくが、俺ははぐれたのではない。');","KWA();","NAM('カルヴォルン');","MES('この階の地形を、検分しておったのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('地形って……戦じゃないんですから。');","KWA();","EEN('label2');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
