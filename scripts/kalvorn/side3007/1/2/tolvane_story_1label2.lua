local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('うなされておったぞ。俺の名を呼んでな。');","KWA();","NAM('$OWNER');","NAR('枕元に腰を下ろしたまま、カルヴォルンさん\nは私の顔をのぞき込んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞かれてた……。どこまで声に出してたん\nだろう)');","KWA();","EEN('label3');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
