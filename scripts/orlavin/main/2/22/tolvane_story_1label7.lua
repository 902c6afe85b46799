local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('十年前の嵐の夜に、この時代へ流れ着いた。\nそれからずっと、一人きりだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。榊さんが、ずっと……？');","KWA();","EEN('label8');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
