local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04ba_sup.png","chara/qk_04_f6b_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('タムリゼル');","MES('家主殿、お待ちなさい。どこへ行くつもりで\nす。');","KWA();","NAM('$OWNER');","NAR('ずぶ濡れのタムリゼルさんが、私の腕をつか\nんでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんが、嵐の中へ……！');","KWA();","EEN('label3');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
