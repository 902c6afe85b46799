local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_sup.png","chara/qk_01_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('俺の問いに答えろ。ここは誰の治める地だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、えっと……市長さん、ですか？');","KWA();","NAM('？？？');","MES('シチョウ……そのような名の主は知らん。');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
