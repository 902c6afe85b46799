local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('それは……内緒だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、秘密なんですか？');","KWA();","NAM('セスマイア');","MES('前に言ったろ、$FIRSTNAMEちゃん。受けた恩は\n必ず返すって。その段取りを、ちょっとな。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんはそれ以上、何も教えてくれ\nそうになかった。');","KWA();","EEN('label16');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
