local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":["sound/qk_01_1010_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。目を開けよ。');","KWA();","NAM('$OWNER');","NAR('顔を寄せて呼ぶと、$FIRSTNAMEのまつげがわず\nかに揺れた。');","KWA();","NAM('カルヴォルン');","MES('(……開けぬか。ならば、仕方がない)');","KWA();","STO('0');","EEN('label21');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
