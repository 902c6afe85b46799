local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('目が覚めましたか。朝餉の支度は、セスマイ\nアたちが始めています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……セスマイアさんたちが、ですか？');","KWA();","NAM('タムリゼル');","MES('台所の勝手がわからぬと騒いでいました。早\nく行っておあげなさい。');","KWA();","EEN('label12');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
