local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたの寝顔を見ていたら、起こすのが惜し\nくなりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(えっ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寝顔、ずっと見られてたの！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(恥ずかしい……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私、そろそろ夕ごはんの支度しなきゃ！');","KWA();","EEN('label2');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
