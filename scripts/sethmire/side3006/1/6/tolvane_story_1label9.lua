local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s018_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、見ろよ。この馬、ひとりで\nに走ってるぞ！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、床を走るぜんまい仕掛け\nの馬を、しゃがみ込んで目で追っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(子どもより、はしゃいでる……)');","KWA();","NAM('セスマイア');","MES('ねじを巻くと走るのか。よくできてんなあ。');","KWA();","EEN('label10');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
