local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('帰る手がかりが、あるやもしれません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました。仕事の合間に調べてみます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る手がかり、か……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それが見つかったら、この人たちはいなく\nなっちゃうんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('古い記録を探すのは、得意なんです。');","KWA();","EEN('label4');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
