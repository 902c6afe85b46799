local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('約束したのは、あいつらを見張ることだけだ\nろ？\u3000俺が出ないとは言ってないぜ。');","KWA();","NAM('セスマイア');","MES('それに、あいつらにはちゃんと言い聞かせて\nきた。心配いらないって。');","KWA();","NAM('$OWNER');","NAR('悪びれる様子もなく、セスマイアさんは胸を\n張った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういうのを、屁理屈って言うんです！');","KWA();","EEN('label7');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
