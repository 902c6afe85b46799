local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('戻ってきた三人は、ひどく疲れた顔をしてお\nりました。手に、まめまでこしらえて。');","KWA();","NAM('タムリゼル');","MES('何か危うい真似をしているのではないかと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まめ……？\u3000剣の稽古でもしてるんでしょう\nか。');","KWA();","EEN('label9');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
