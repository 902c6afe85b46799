local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの男は頑固ですから。ですが、将として知\nらねばならぬことです。');","KWA();","NAM('タムリゼル');","MES('あなたは何も言わず、私の後ろにいなさい。');","KWA();","NAM('タムリゼル');","MES('話は私がつけます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、ちょっと頼もしいかも……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。じゃあ、居間に戻りましょうか。');","KWA();","EEN('label4');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
