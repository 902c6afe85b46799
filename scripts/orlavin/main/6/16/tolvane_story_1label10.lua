local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f9_sup.png"],"sounds":["sound/qk_03_06_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('僕が帰れば、君の世界は元に戻る。');","KWA();","NAM('オルラヴィン');","MES('そして君は、君の人生を生きて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そう言われたら、何も言えません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わかってる。この人は、私のために帰るん\nだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、これ以上は困らせられない)');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
